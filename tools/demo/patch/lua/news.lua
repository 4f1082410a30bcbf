-- The line of news in the city, as the patch has it.

local news = {}

function news.text()
  return Kest.TranslateLan.pkg.news.ChineseText .. " So did the script that shows it."
end

return news
