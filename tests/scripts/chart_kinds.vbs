Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' A pie whose sector is asked where it was drawn, through a wrapper that outlives its chart's other wrappers.
Dim pie : Set pie = z.PieChart(200, 200, &HFFFFFF)
pie.setPieSize 100, 100, 80
pie.setData Array(1, 3), Array("Tea", "Coffee")
pie.set3D Array(10, 30)
Dim sector : Set sector = pie.getSector(1)
sector.setColor &H3366CC
Check "a sector is a polygon", Left(sector.getImageCoor(), 12), "shape=""poly"""
Check "its label", Left(sector.getLabelCoor(5, 5), 12), "shape=""rect"""
Check "two wrappers", pie.Sector(1) Is pie.getSector(1), False
Check "the label's box", TypeName(pie.setLabelStyle("bold", 9)), "_TextBox"
Check "the map", InStr(pie.getHTMLImageMap("p.htm", "{label}"), "p.htm?Coffee") > 0, True

' A funnel from its mouth down, its layer reached by number.
Dim funnel : Set funnel = z.PyramidChart(200, 200, &HFFFFFF)
funnel.setFunnelSize 100, 100, 80, 160
funnel.setData Array(1, 1)
funnel.setLighting 1, 0, 0, 1
funnel.getLayer(0).setColor &H00FF00
funnel.setRightLabel ""
Dim d : Set d = funnel.makeChart3()
Check "the mouth is the first layer", Hex(d.getPixel(100, 50)), "FF00"

' A tree map of two levels.
Dim map : Set map = z.TreeMapChart(220, 120)
map.setPlotArea 10, 10, 200, 100
Dim root : Set root = map.getRootNode()
root.setData Array(0, 6), Array("A", "B")
root.getNode(0).setData Array(1, 1), Array("a1", "a2")
Check "values add up", root.getValue(), 8
Check "children", root.getNode(0).getNodeCount(), 2
Check "a cell's width", root.getNode(1).getWidth(), 150
Check "its label", root.getNode(1).getLabel(), "B"
Check "a label box", TypeName(map.getLevelPrototype(1).setLabelFormat()), "_TextBox"
On Error Resume Next
map.getLevelPrototype(1).setData Array(1)
CheckError "a prototype takes no data", 5
On Error GoTo 0

Done
