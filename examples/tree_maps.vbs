' Tree maps: nested nodes, the five layouts, level prototypes, labels that fit, and a map level.
Set z = CreateObject("Zintaro.API")

Set page = z.MultiChart(960, 660, &HFFFFFF)
Call page.addTitle("Tree maps", "bold", 12)

Sub Fill(root)
  root.setData Array(0, 0, 0, 0), Array("Europe", "Asia", "Americas", "Africa")
  root.getNode(0).setData Array(83, 67, 60, 47, 38, 19), Array("Germany", "France", "Italy", "Spain", "Poland", "Rest")
  root.getNode(1).setData Array(140, 125, 51, 27, 10), Array("China", "India", "Japan", "Indonesia", "Rest")
  root.getNode(2).setData Array(33, 21, 13, 5), Array("United States", "Brazil", "Mexico", "Rest")
  root.getNode(3).setData Array(22, 11, 10, 9), Array("Nigeria", "Ethiopia", "Egypt", "Rest")
End Sub

Function Map(x, y, title, method)
  Set chart = z.TreeMapChart(480, 210)
  Call chart.addTitle(title, "", 10)
  Set root = chart.getRootNode()
  Fill root
  If method > 0 Then chart.getLevelPrototype(0).setLayoutMethod method
  If method > 0 Then chart.getLevelPrototype(1).setLayoutMethod method
  page.addChart x, y, chart
  Set Map = chart
End Function

Set squarified = Map(0, 30, "Squarified, the usual", 0)
Call squarified.getLevelPrototype(1).setLabelFormat("{label}", "bold", 10, &HFFFFFF, z.TopLeft)
Call squarified.getLevelPrototype(2).setLabelFormat("{label} {value}", "", 7, &H202020, z.BottomRight)

Set strips = Map(480, 30, "Strips, from the bottom right", z.TreeMapStrip)
strips.getLevelPrototype(1).setLayoutMethod z.TreeMapStrip, z.BottomRight

Set halves = Map(0, 240, "Binary by size, map level 1", z.TreeMapBinaryBySize)
halves.setMapLevel 1
Call halves.getRootNode().getNode(0).setLabelFormat("{label}<*br*>{value}", "bold", 10)

Set counts = Map(480, 240, "Binary by count, sorted", z.TreeMapBinaryByCount)
counts.getLevelPrototype(1).setSorting 1

Set slices = Map(0, 450, "Slice and dice", z.TreeMapSliceAndDice)
Set flat = Map(480, 450, "Wide cells, raised, one colour", 0)
flat.getLevelPrototype(1).setLayoutAspectRatio 3
flat.getLevelPrototype(2).setColors &H3A6FB0, &HFFFFFF, 2

page.makeChart "tree_maps.png"
