' A trading chart: candles with averages and Bollinger bands, volume bars, RSI and MACD on one date axis.
Set z = CreateObject("Zintaro.API")
' Half a year of trading days, and 30 days before it that only warm the averages up.
Set prices = z.FinanceSimulator(2027, DateSerial(2027, 5, 20), DateSerial(2027, 12, 31), 86400)
Set c = z.FinanceChart(760)
Call c.addPlotAreaTitle(z.TopLeft, "<*font=bold,size=10*>ACME Corp.  <*font=normal,size=8,color=666666*>Daily, July to December 2027")
c.setData prices.getTimeStamps(), prices.getHighData(), prices.getLowData(), prices.getOpenData(), _
  prices.getCloseData(), prices.getVolData(), 30
c.addMainChart 260
c.addCandleStick &H33AA66, &HDD4444
c.addSimpleMovingAvg 20, &H3366CC
c.addExpMovingAvg 50, &HCC8800
c.addBollingerBand 20, 2, &H9999DD, &HC0C8C8FF
c.addVolBars 70, &H8833AA66, &H88DD4444, &H88999999
c.addRSI 70, 14, &H7733AA, 20, &HDD4444, &H33AA66
c.addMACD 90, 26, 12, 9, &H3366CC, &HCC8800, &H999999
c.makeChart "finance_chart.png"
