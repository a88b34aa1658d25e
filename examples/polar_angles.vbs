' Polar charts by angle: compass scales, zones, splines, arrows and scaled symbols.
Set z = CreateObject("Zintaro.API")

Set page = z.MultiChart(960, 360, &HFFFFFF)
Call page.addTitle("Polar charts by angle", "bold", 12)
compass = Array("N", "NE", "E", "SE", "S", "SW", "W", "NW")

' How often the wind blew from each direction, as a smooth area, with a zone for the prevailing winds.
Set rose = z.PolarChart(320, 320)
Call rose.addTitle("Spline area and a zone", "", 10)
Call rose.AngularAxis().setLinearScale(0, 360, compass)
Call rose.AngularAxis().addZone(200, 290, &HFFF0D0)
Dim angles(15), calm(15), gusty(15)
For i = 0 To 15
  angles(i) = i * 22.5
  calm(i) = 6 + 4 * Cos((angles(i) - 250) * 3.14159 / 180) + (i Mod 3)
  gusty(i) = calm(i) * 0.45
Next
Set area = rose.addSplineAreaLayer(calm, &H9944AA66, "All winds")
area.setAngles angles
area.setBorderColor &H228844
Set inner = rose.addSplineAreaLayer(gusty, &H66226633, "Gusts")
inner.setAngles angles
Call rose.addLegend(4, 30, True, "", 8).setBackground(z.Transparent)
page.addChart 0, 30, rose

' Arrows at points of a field, their lengths on the radial axis.
Set field = z.PolarChart(320, 320)
Call field.addTitle("Vectors", "", 10)
field.setPlotAreaBg &HF4F4F4, &HFFFFFF, False
Call field.AngularAxis().setLinearScale(0, 360, 45)
Dim r(11), a(11), lengths(11), directions(11)
For i = 0 To 11
  r(i) = 20 + (i Mod 3) * 25
  a(i) = i * 30
  lengths(i) = 15 + (i Mod 4) * 6
  directions(i) = a(i) + 90
Next
Set vectors = field.addVectorLayer(r, a, lengths, directions, 0, &H3366CC, "Current")
vectors.setLineWidth 2
vectors.setArrowAlignment z.Center
vectors.setDataSymbol z.CircleSymbol, 5, &H3366CC
Call field.RadialAxis().setLinearScale(0, 100, 25)
page.addChart 320, 30, field

' A spiral from three o'clock counterclockwise, a gap bridged with a dashed line, and symbols sized by a third value.
Set spiral = z.PolarChart(320, 320)
Call spiral.addTitle("Counterclockwise, gaps and sizes", "", 10)
spiral.setStartAngle 90, False
spiral.setGridStyle True, False
Call spiral.AngularAxis().setLinearScale(0, 360, 60)
Dim sa(23), sr(23), sz(23)
For i = 0 To 23
  sa(i) = i * 30
  sr(i) = 5 + i * 4
  sz(i) = 4 + (i Mod 5) * 3
Next
sr(9) = z.NoValue
Set curve = spiral.addSplineLineLayer(sr, &HCC3333, "Spiral")
curve.setAngles sa
curve.setCloseLoop False
curve.setLineWidth 2
curve.setGapColor spiral.dashLineColor(&HCC3333, z.DashLine), 1
curve.setDataSymbol z.DiamondSymbol, 9, &HFFCC00, &H996600
curve.setSymbolScale sz
page.addChart 640, 30, spiral

page.makeChart "polar_angles.png"
