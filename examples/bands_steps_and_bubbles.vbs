' A band between a line and a target mark, steps with a bridged gap, and bubbles sized by a third value.
Set z = CreateObject("Zintaro.API")
Set m = z.MultiChart(900, 330, &HFFFFFF)

Set a = z.XYChart(300, 300, &HFFFFFF)
Call a.addTitle("Above and below target", "bold", 10)
a.setPlotArea 45, 40, 235, 220, &HFFFFFF, -1, z.Transparent, &HE4E4E4
Set line = a.addLineLayer(Array(42, 55, 61, 48, 37, 44, 58, 66, 71, 52), &H1F5FA8)
line.setLineWidth 2
Set target = a.yAxis().addMark(50, &H888888, "Target")
target.setAlignment z.Top
Call a.addInterLineLayer(line.getLine(), target.getLine(), &H8040C060, &H80E05050)
Call m.addChart(0, 0, a)

Set b = z.XYChart(300, 300, &HFFFFFF)
Call b.addTitle("Stock on hand", "bold", 10)
b.setPlotArea 45, 40, 235, 220, &HFFFFFF, -1, z.Transparent, &HE4E4E4
Set steps = b.addStepLineLayer(Array(12, 12, 9, 7, z.NoValue, 15, 14, 11, 11, 8), &HC06000)
steps.setLineWidth 2
steps.setAlignment z.Left
steps.setGapColor b.dashLineColor(&HC06000, z.DashLine), 1
Call m.addChart(300, 0, b)

Set c = z.XYChart(300, 300, &HFFFFFF)
Call c.addTitle("Markets by size", "bold", 10)
c.setPlotArea 45, 40, 235, 220, &HFFFFFF, -1, z.Transparent, &HE4E4E4
Set bubbles = c.addScatterLayer(Array(2, 4, 5, 7, 8.5), Array(30, 62, 45, 70, 38), "", z.CircleSymbol, 9, &H803366CC, &H3366CC)
bubbles.setSymbolScale Array(0.8, 1.6, 0.6, 2.2, 1.2), z.XAxisScale
Call c.xAxis().setLinearScale(0, 10, 2)
Call c.yAxis().setLinearScale(0, 100, 20)
Call m.addChart(600, 0, c)
m.makeChart "bands_steps_and_bubbles.png"
