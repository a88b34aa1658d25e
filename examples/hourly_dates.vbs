' Three days of readings every hour: the axis steps in hours and names each day at its midnight.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 300, &HFFFFFF)
Call c.addTitle("Server room temperature", "bold", 12)
c.setPlotArea 55, 40, 515, 210, &HFFFFFF, -1, z.Transparent, &HE0E0E0, &HE0E0E0
Dim hours(72), inside(72), outside(72)
For i = 0 To 72
  hours(i) = DateSerial(2025, 6, 2) + i / 24
  inside(i) = 21 + 1.5 * Sin(i / 3.8) + (i Mod 7) / 10
  outside(i) = 17 + 6 * Sin((i - 9) * 3.14159 / 12)
Next
Call c.addLegend(60, 26, False, "", 9).setBackground(z.Transparent)
Set layer = c.addLineLayer2()
layer.setLineWidth 2
Call layer.addDataSet(inside, &HC0504D, "Inside")
Call layer.addDataSet(outside, &H4F81BD, "Outside")
layer.setXData hours
c.yAxis().setLinearScale 5, 30, 5
Call c.yAxis().setLabelFormat("{value}" & Chr(176) & "C")
c.makeChart "hourly_dates.png"
