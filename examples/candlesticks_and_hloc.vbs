' Daily prices two ways: candlesticks above, and high-low-open-close bars coloured by the move from the day before.
Set z = CreateObject("Zintaro.API")
Set m = z.MultiChart(640, 520, &HFFFFFF)
Call m.addTitle("Share price, March", "bold", 12)

Dim days(21), highs(21), lows(21), opens(21), closes(21), labels(21)
price = 48
Randomize 7
For i = 0 To 21
  days(i) = DateSerial(2026, 3, 2) + i + 2 * Int(i / 5)
  labels(i) = Day(days(i))
  opens(i) = price
  price = price + 3 * Sin(i * 1.7) + 1.5 * Cos(i * 0.9)
  closes(i) = price
  If opens(i) > closes(i) Then top = opens(i) Else top = closes(i)
  If opens(i) < closes(i) Then bottom = opens(i) Else bottom = closes(i)
  highs(i) = top + 0.6 + 1.2 * Abs(Sin(i * 2.3))
  lows(i) = bottom - 0.5 - 1.1 * Abs(Cos(i * 1.3))
Next

Set c = z.XYChart(640, 250, &HFFFFFF)
Call c.addText(60, 14, "Candlesticks", "bold", 9)
c.setPlotArea 60, 32, 550, 188, &HFFFFFF, -1, z.Transparent, &HE8E8E8, &HE8E8E8
Set candles = c.addCandleStickLayer(highs, lows, opens, closes, &H2EAD5B, &HD9453D, &H404040)
Call c.xAxis().setLabels(labels)
Call c.yAxis().setTitle("USD")
Call m.addChart(0, 30, c)

Set h = z.XYChart(640, 240, &HFFFFFF)
Call h.addText(60, 12, "High, low, open and close", "bold", 9)
h.setPlotArea 60, 30, 550, 170, &HFFFFFF, -1, z.Transparent, &HE8E8E8, &HE8E8E8
Set bars = h.addHLOCLayer3(highs, lows, opens, closes, &H2EAD5B, &HD9453D, z.HLOCUpDown)
Call bars.setLineWidth(2)
Call bars.setDataWidth(11)
Call h.xAxis().setLabels(labels)
Call h.yAxis().setTitle("USD")
Call m.addChart(0, 280, h)

m.makeChart "candlesticks_and_hloc.png"
