-- The kinds of fight that the city offers, in the order of their buttons. Each is a module in fight/kinds/.

return {
  "standard",
  "tutorial",
  "preview",
  "robot",
  "virtual",
}
