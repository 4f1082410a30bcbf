// `Param` cells that fit many scripts, in the shorthand of support/cast_test.h.
#pragma once

namespace kest::test {

inline constexpr const char* kOneHit = "{collider=BOX,impact=a}";
inline constexpr const char* kTwoHits = "{collider=BOX,impact=a,impactFinal=b}";
inline constexpr const char* kThreeHits = "{collider=BOX,impact1=a,impact2=b,impact3=c}";
inline constexpr const char* kFourHits = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impact4=d}";
inline constexpr const char* kListedHits = "{collider=BOX,hitTime={0.6,0.9},impact=a,impactFinal=b}";
inline constexpr const char* kHitAhead = "{collider={0,1,1,2,2,2},impact=a}";
// Effects that are legal keys but never shown are given as GLOW too: they would be left behind.
inline constexpr const char* kCharged = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a}";
inline constexpr const char* kChargedTwice = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}";
inline constexpr const char* kCannon =
    "{chargeEffect=GLOW,castEffect=GLOW,impact=a,projectile={0.1,shot,0,1,1,0,0,0,0.25,shot,0,1,1,0,0,0}}";
inline constexpr const char* kSpinningShots =
    "{chargeEffect=GLOW,castEffect=GLOW,projectile={0.8,shot,0,1,1,0,0,0,0.8,shot,0,1,1,0,0,0,1,shot,0,1,1,0,0,0}}";
inline constexpr const char* kSmash =
    "{chargeTime=0.3,flyTime1=0.5,flyTime2=0.2,verticalV1=10,verticalV2=5,downV2=15,castEffect={Dust,Origin},"
    "collider={0,0,0,1},impact=a}";

}  // namespace kest::test
