// A finance chart takes its series as arrays of variants, and names its refused arguments with its member.
var z = new ActiveXObject("Zintaro.API");

function errorOf(call) {
  try {
    call();
  } catch (e) {
    return e.message;
  }
  return "no error";
}

// 40 days of rising prices; the first 10 only warm the indicators up, so that 30 candles are drawn.
var stamps = [], highs = [], lows = [], opens = [], closes = [], volumes = [];
for (var i = 0; i < 40; i++) {
  stamps.push(z.chartTime(2024, 1, 1) + i * 86400);
  closes.push(100 + i);
  opens.push(99 + i);
  highs.push(102 + i);
  lows.push(98 + i);
  volumes.push(1000 + i);
}

// A JScript array is an object; the finance chart's series are arrays of variants, as a dictionary's items are.
function variants(list) {
  var dictionary = new ActiveXObject("Scripting.Dictionary");
  for (var i = 0; i < list.length; i++) dictionary.add(i, list[i]);
  return dictionary.Items();
}

function candleTips(chart) {
  var map = chart.getHTMLImageMap("", "", "title='{high}'");
  return map.match(/title='\d+'/g) || [];
}

function financeChart(extraPoints) {
  var chart = z.FinanceChart(500);
  chart.setData(variants(stamps), variants(highs), variants(lows), variants(opens), variants(closes),
                variants(volumes), extraPoints);
  chart.addMainChart(200);
  chart.addCandleStick(0x00FF00, 0xFF0000);
  return chart;
}

var tips = candleTips(financeChart(10));
check("candles of the shown points", tips.length, 30);
check("the first shown candle's high", tips[0], "title='112'");
check("no points to warm up", candleTips(financeChart(0)).length, 40);

var chart = financeChart(10);
check("a price series that is no array of variants",
      errorOf(function () { chart.setData(variants(stamps), highs, variants(lows), variants(opens), variants(closes),
                                          variants(volumes), 10); }),
      "Type mismatch");
check("a negative height", errorOf(function () { chart.addRSI(-5, 14, 0x800080, 20, 0xFF0000, 0x0000FF); }),
      "FinanceChart.addRSI: height is negative");
check("a height no chart can have", errorOf(function () { chart.addIndicator(40000); }),
      "FinanceChart.addIndicator: height is over 32000 pixels");
check("the failed calls left the chart as it was", candleTips(chart).length, 30);

var breaks = "";
for (var i = 0; i < 10000; i++) breaks += "ab\n";
var xy = z.XYChart(300, 200);
xy.addLineLayer([3, 5, 4], 0xFF0000);
check("a title of too many lines", errorOf(function () { xy.addTitle(breaks); }),
      "BaseChart.addTitle: text has more than 10000 lines");
check("a chart that refused a title is still drawn", errorOf(function () { xy.makeChart2(0); }), "no error");
done();
