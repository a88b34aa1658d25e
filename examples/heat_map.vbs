' Heat maps: a week of hours with cell labels and a colour axis beside the plot area, and cells between given grid
' values, with a gap between them and a level for each colour on an axis below.
Set z = CreateObject("Zintaro.API")
Set m = z.MultiChart(900, 380, &HFFFFFF)

Set a = z.XYChart(520, 380, &HFFFFFF)
Call a.addTitle("Visits by hour", "bold", 10)
a.setPlotArea 60, 40, 380, 280, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
days = Array("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun")
hours = Array("8", "10", "12", "14", "16", "18", "20", "22")
Dim visits(55)
For d = 0 To 6
  For h = 0 To 7
    visits(d * 8 + h) = Round(40 + 35 * Sin((h + 1) / 2.6) + 12 * Cos(d * 1.3) - 14 * (d >= 5) * (h < 3), 0)
  Next
Next
Set heat = a.addDiscreteHeatMapLayer(visits, 8)
heat.setDataLabelFormat "{value}"
Call heat.setDataLabelStyle("", 8, &H303030)
Call a.xAxis().setLabels(hours)
Call a.yAxis().setLabels(days)
Call a.xAxis().setTitle("Hour of the day")
Set axis = heat.ColorAxis()
Call axis.setTitle("Visits")
Call m.addChart(0, 0, a)

Set b = z.XYChart(380, 380, &HFFFFFF)
Call b.addTitle("Depth by survey square", "bold", 10)
b.setPlotArea 50, 40, 300, 210, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
xGrid = Array(0, 10, 25, 45, 70, 100)
yGrid = Array(0, 20, 50, 80)
Dim depth(14)
For j = 0 To 2
  For i = 0 To 4
    depth(j * 5 + i) = 5 + i * 6 + j * 4 + (i * j Mod 3) * 2
  Next
Next
depth(7) = z.NoValue
Set grid = b.addDiscreteHeatMapLayer2(xGrid, yGrid, depth)
grid.setCellGap 2
Set levels = grid.setColorAxis(45, 292, z.TopLeft, 300, z.Bottom)
Call levels.setColorGradient(False, Array(&HDEEBF7, &H9ECAE1, &H4292C6, &H08519C))
Call levels.setBoundingBox(&HF4F4F4, &HC0C0C0)
levels.setRoundedCorners 4
Call levels.setTitle("Depth (m)")
Call m.addChart(520, 0, b)
m.makeChart "heat_map.png"
