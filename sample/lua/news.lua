-- The line of news in the city. The demo's patch replaces this script, and the table row.

local news = {}

function news.text()
  return Kest.TranslateLan.pkg.news.ChineseText
end

return news
