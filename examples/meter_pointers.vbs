' The eight pointer shapes on dials of different arcs, and on a straight meter.
Set z = CreateObject("Zintaro.API")
names = Array("DiamondPointer", "TriangularPointer", "ArrowPointer", "ArrowPointer2", _
  "LinePointer", "PencilPointer", "TriangularPointer2", "LinePointer2")
starts = Array(-135, -90, -60, 90, 0, -150, -120, -45)
ends = Array(135, 90, 60, 270, 360, 150, 120, 45)

Set sheet = z.MultiChart(720, 470, &HFFFFFF)
Call sheet.addTitle("Pointer shapes, arcs and scales", "bold", 13)
For i = 0 To 7
  Set dial = z.AngularMeter(170, 170, &HF0F3F8, &HC0C8D8)
  dial.setRoundedFrame &HFFFFFF, 8
  Call dial.addTitle2(z.Bottom, names(i), "", 8)
  ' Each dial lays itself out in the room that its arc needs.
  dial.setMeter 85, 80, 55, starts(i), ends(i)
  dial.setScale 0, 100
  Set p = dial.addPointer(70, &H3050A0)
  p.setShape i
  sheet.addChart 10 + (i Mod 4) * 177, 35 + (i \ 4) * 178, dial
Next

Set straight = z.LinearMeter(700, 60, z.Transparent)
straight.setMeter 20, 14, 660, 18
straight.setScale 0, 7, 1, 0.5, 0.1
For i = 0 To 7
  Set p = straight.addPointer(i + 0.5, &H2040A0 + i * &H180800)
  p.setShape i
Next
sheet.addChart 10, 400, straight

sheet.makeChart "meter_pointers.png"
