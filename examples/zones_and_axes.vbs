' A line that changes colour below a threshold, a band and a mark on the y axis, and a third axis.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 340, &HFFFFFF)
Call c.addTitle("Reservoir level and rainfall", "bold", 12)
c.setPlotArea 70, 45, 450, 240, &HFFFFFF, -1, &HC0C0C0, &HEEEEEE, &HEEEEEE
Dim level(23), rain(23), hours(23)
For i = 0 To 23
  level(i) = 52 + 14 * Sin(i / 3.5)
  rain(i) = 2 + 2 * Cos(i / 2) + (i Mod 5)
  hours(i) = Right("0" & i, 2)
Next
Set line = c.addLineLayer(level, c.yZoneColor(45, &HD62728, &H1F77B4), "Level")
line.setLineWidth 3
Set minimum = c.yAxis().addMark(45, &HD62728, "Minimum", "bold", 8)
minimum.setLineWidth 1
minimum.setAlignment z.TopLeft
Call c.yAxis().addZone(60, 70, &HE8F4E8)
Call c.yAxis().setTitle("Level (m)")
Set rainAxis = c.addAxis(z.Right, 0)
Call rainAxis.setTitle("Rain (mm)")
Set bars = c.addBarLayer(rain, &H80A0C8E8, "Rain")
bars.setUseYAxis rainAxis
Call c.xAxis().setLabels(hours)
Call c.xAxis().setTitle("Hour")
c.makeChart "zones_and_axes.png"
