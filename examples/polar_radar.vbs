' Radar charts: lines and areas over circular and polygon grids.
Set z = CreateObject("Zintaro.API")

skills = Array("Speed", "Reliability", "Comfort", "Safety", "Efficiency", "Price")
modelA = Array(90, 60, 65, 75, 40, 85)
modelB = Array(60, 80, 90, 55, 75, 50)

Set page = z.MultiChart(960, 360, &HFFFFFF)
Call page.addTitle("Radar charts", "bold", 12)

' Data and nothing else.
Set plain = z.PolarChart(320, 320)
Call plain.addTitle("Data alone", "", 10)
Call plain.addLineLayer(modelA)
page.addChart 0, 30, plain

' Two areas over a polygon grid, with labels, a legend and a band of the radial axis.
Set areas = z.PolarChart(320, 320)
Call areas.addTitle("Areas on a polygon grid", "", 10)
areas.setPlotArea 160, 175, 105
areas.setGridStyle True, False
Call areas.AngularAxis().setLabels(skills)
areas.RadialAxis().addZone 80, 100, &HE6F4E6
Call areas.addAreaLayer(modelA, &H804466DD, "Model A")
Set b = areas.addAreaLayer(modelB, &H80DD6644, "Model B")
b.setBorderColor &HDD6644
b.setLineWidth 2
Call areas.addLegend(4, 30, True, "", 8).setBackground(z.Transparent)
page.addChart 320, 30, areas

' Lines with symbols and value labels, on alternating rings, with a target marked.
Set lines = z.PolarChart(320, 320)
Call lines.addTitle("Lines, symbols and labels on rings", "", 10)
lines.setPlotAreaBg &HF2F6FF, &HFFFFFF
Call lines.AngularAxis().setLabels(skills)
Set a = lines.addLineLayer(modelB, &H3355CC, "Model B")
a.setLineWidth 2
a.setDataSymbol z.CircleSymbol, 7
a.setDataLabelFormat "{value}"
Call lines.RadialAxis().setLinearScale(0, 120, 30)
Call lines.RadialAxis().addMark(70, &HCC0000, "Target").setLineWidth(2)
page.addChart 640, 30, lines

page.makeChart "polar_radar.png"
