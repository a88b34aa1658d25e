' Pie and donut charts: plain, 3-D, exploded, shaded, with labels around the circle or in side columns.
Set z = CreateObject("Zintaro.API")

data = Array(35, 25, 18, 12, 6, 4)
labels = Array("Rent", "Salaries", "Travel", "Equipment", "Training", "Other")

Set page = z.MultiChart(960, 660, &HFFFFFF)
Call page.addTitle("Pie and donut charts", "bold", 12)

' Data and nothing else.
Set plain = z.PieChart(320, 300)
plain.setData data, labels
Call plain.addTitle("Data alone", "", 10)
page.addChart 0, 30, plain

' 3-D, one sector pulled out, labels around the circle.
Set solid = z.PieChart(320, 300)
solid.setData data, labels
Call solid.addTitle("3-D, exploded, circle labels", "", 10)
solid.set3D 20, 50
solid.setExplode 0
solid.setLabelLayout z.CircleLayout
solid.setLabelFormat "{label}<*br*>{percent|0}%"
solid.setSectorStyle z.LocalGradientShading
page.addChart 320, 30, solid

' A donut with a rounded rim, labels inside.
Set donut = z.PieChart(320, 300)
donut.setData data, labels
Call donut.addTitle("Donut, ring shading, a legend", "", 10)
donut.setDonutSize 125, 160, 100, 50
Call donut.addLegend(240, 110, True, "", 8).setBackground(z.Transparent)
donut.setSectorStyle z.RingShading, &HFFFFFF, 1
donut.setLabelPos -28
donut.setLabelFormat "{percent|0}%"
Call donut.setLabelStyle("bold", 9, &HFFFFFF)
' White does not stand out on the pale sectors.
Call donut.sector(3).setLabelStyle("bold", 9, &H505000)
Call donut.sector(5).setLabelStyle("bold", 9, &H206060)
page.addChart 640, 30, donut

' A depth for each sector, counterclockwise from three o'clock.
Set stepped = z.PieChart(320, 300)
stepped.setData data, labels
Call stepped.addTitle("A depth per sector", "", 10)
stepped.set3D Array(40, 32, 26, 20, 14, 8), 40
stepped.setStartAngle 90, False
stepped.setExplodeGroup 3, 5, 14
page.addChart 0, 350, stepped

' Thirty thin sectors in side columns, and a legend.
Set thin = z.PieChart(320, 300)
Dim many(29), names(29)
For i = 0 To 29
  many(i) = 2 + (i Mod 5)
  names(i) = "Item " & (i + 1)
Next
thin.setData many, names
Call thin.addTitle("Thirty sectors in side columns", "", 10)
thin.setLabelFormat "{label}"
thin.setLabelStyle "", 7
thin.setLabelLayout z.SideLayout, 14
page.addChart 320, 350, thin

' Shadow mode, a global gradient, sector settings of their own.
Set shadow = z.PieChart(320, 300)
shadow.setData data, labels
Call shadow.addTitle("Shadow, settings per sector", "", 10)
shadow.set3D 12, 70, True
shadow.setSectorStyle z.GlobalGradientShading
shadow.Sector(1).setColor &HDD3333, &H802020
shadow.Sector(1).setExplode 18
shadow.Sector(1).setLabelFormat "<*font=bold*>{label}: {value}k"
shadow.getSector(2).setStyle z.ConcaveShading
page.addChart 640, 350, shadow

page.makeChart "pie_charts.png"
