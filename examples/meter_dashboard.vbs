' A dashboard of meters: dials with rings, zones, caps and glare, and straight meters with rails, zones and bars.
Set z = CreateObject("Zintaro.API")

Set board = z.MultiChart(760, 520, &HE8ECF2, &HA0A8B8)
board.setRoundedFrame &HFFFFFF, 12
Call board.addTitle("Plant dashboard", "bold", 14, &H203050)

' A speedometer: a metal face, a colour scale, a needle with a tail, a lit cap and a glare.
Set speed = z.AngularMeter(250, 230, z.Transparent)
speed.setMeter 125, 125, 95, -135, 135
Call speed.addRing(0, 108, speed.relativeRadialGradient(Array(0, &H505868, 200, &H303848, 256, &H181C28)))
Call speed.addRing(100, 108, z.metalColor(&HA0A8B8))
speed.setScale 0, 200, 20, 10, 2
speed.setMeterColors &HE0E4F0, &HFFFFFF, &HE0E4F0
speed.addColorScale Array(0, &H33CC66, 120, &HFFCC00, 160, &HFF3300, 200, &HCC0000), 95, 6, 95, 14
Call speed.setLabelStyle("bold", 9, &HFFFFFF)
Call speed.addText(125, 175, "km/h", "bold", 9, &HC0C8D8, z.Center)
Call speed.addPointer2(132, &HFF4020, -1, z.TriangularPointer2)
speed.setCap2
speed.addGlare
board.addChart 10, 40, speed

' A pressure dial on half a circle, with zones and a plain cap; the red marker is beyond the scale, and rests at its end.
Set pressure = z.AngularMeter(250, 160, z.Transparent)
pressure.setMeter 125, 130, 100, -90, 90
pressure.addScaleBackground 112, pressure.relativeLinearGradient(Array(0, &HFFFFFF, 256, &HD8DCE8), 180), 2, &H8890A0
pressure.setScale 0, 10, 1, 0.5
pressure.addZone 0, 6, &H99EE99
pressure.addZone 6, 8, &HFFEE66
pressure.addZone 8, 10, &HFF8866
Call pressure.addLabel(10, "max")
Set p = pressure.addPointer(7.2, &H304080)
p.setShape z.ArrowPointer2
Set p2 = pressure.addPointer(14, &HC03030)
p2.setShapeAndOffset z.TriangularPointer, 1.12, 1, 0.08
pressure.setCap 8, &H304080, &HFFFFFF
Call pressure.addText(125, 100, "bar", "bold", 10, &H505060, z.Center)
board.addChart 260, 40, pressure

' A clock-like dial with labels, rings and ring sectors, and a pencil pointer.
Set wind = z.AngularMeter(250, 230, z.Transparent)
wind.setMeter 125, 120, 80, 0, 360
Call wind.addRing(88, 96, &H406080)
Call wind.addRingSector(80, 88, -45, 45, &HA0C0E0, &H406080)
wind.setScale2 0, 360, Array("N", "-", "E", "-", "S", "-", "W", "-", "")
wind.setLabelPos False, 6
wind.setTickLength -8
Set w = wind.addPointer(250, &H208040)
w.setShapeAndOffset z.PencilPointer, -0.3, 0.8
Set w2 = wind.addPointer(70, &HE0A000)
w2.setShape Array(0, 0, 0.06, 0.6, 0, 1, -0.06, 0.6), 0.6
w2.setZOrder z.ChartFrontZ
board.addChart 510, 40, wind

' A thermometer: vertical, with a bar, a rail and labelled zones, their labels moved beside the meter.
Set temp = z.LinearMeter(120, 230, z.Transparent)
temp.setMeter 40, 20, 30, 190, z.Right
temp.setScale -20, 50, 10, 2
Set cold = temp.addZone(-20, 0, &HBBDDFF, "ice")
Set hot = temp.addZone(30, 50, &HFFCCBB, "hot")
cold.setPos 22, 183
hot.setPos 22, 47
Set bar = temp.addBar(-20, 23, &HE03030, z.barLighting(), 4)
temp.setRail &H808080, 2, 0
Call temp.addPointer(23, &H303030)
board.addChart 280, 260, temp

' A fuel gauge: horizontal, reversed, with a colour scale and a gap in it, and two pointers.
Set fuel = z.LinearMeter(330, 90, z.Transparent)
fuel.setMeter 20, 30, 290, 24, z.Top, True
fuel.setScale 0, 100, 25, 5
fuel.addColorScale Array(0, &HFF3300, 20, &HFFCC00, 50, &H33CC33, z.NoValue, 0, 70, &H33CC33, 100, &H2080FF), 0, 24
fuel.setLabelFormat "{value}%"
Call fuel.addPointer(65, &H202020)
Set f2 = fuel.addPointer(120, &H2050C0)
f2.setShape z.LinePointer
board.addChart 410, 270, fuel

' A level meter: a bar with a glass effect on a labelled scale.
Set level = z.LinearMeter(330, 90, z.Transparent)
level.setMeter 20, 15, 290, 28
level.setScale2 0, 4, Array("empty", "1/4", "half", "3/4", "full")
Call level.addBar(0, 2.6, &H3070E0, z.glassEffect(), 6)
Set tb = level.addBar(2.6, 2.6, &H3070E0)
Call level.addPointer(2.6, &H3070E0)
board.addChart 410, 390, level

' A small dial: three quarters of a circle, relative gradient face and a diamond pointer.
Set small = z.AngularMeter(250, 180, z.Transparent)
small.setMeter 125, 95, 70, -120, 120
Call small.addRing(0, 80, small.relativeLinearGradient(Array(0, &HFFFFFF, 256, &HC8D0E0), 135), &H8890A0)
small.addZone 0, 40, &H99EE99
small.addZone 40, 70, 70, 55, &HFFDD66, &HA08000
small.setScale 0, 100
Call small.addPointer(55)
small.setCap 5, &H202020
Call small.addText(125, 150, "load", "bold", 10, &H505060, z.Center)
board.addChart 10, 290, small

board.makeChart "meter_dashboard.png"
board.makeChart "meter_dashboard.svg"
