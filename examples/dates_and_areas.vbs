' Stacked areas over a scale of dates, which the chart chooses from dates given as dates.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 320, &HFFFFFF)
Call c.addTitle("Energy use by source", "bold", 12)
Call c.addLegend(60, 28, False, "", 9).setBackground(z.Transparent)
c.setPlotArea 60, 55, 510, 220, &HFFFFFF, -1, z.Transparent, &HE0E0E0, &HE0E0E0
Dim days(59), coal(59), gas(59), wind(59)
For i = 0 To 59
  days(i) = DateSerial(2025, 11, 1) + i
  coal(i) = 40 + 10 * Sin(i / 6)
  gas(i) = 30 + 8 * Cos(i / 9)
  wind(i) = 20 + 15 * Abs(Sin(i / 4))
Next
Set layer = c.addAreaLayer2()
Call layer.addDataSet(coal, &H7F7F7F, "Coal")
Call layer.addDataSet(gas, &H4472C4, "Gas")
Call layer.addDataSet(wind, &H70AD47, "Wind")
layer.setXData days
Call c.yAxis().setTitle("GWh")
c.makeChart "dates_and_areas.png"
