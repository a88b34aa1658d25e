' A free drawing surface: shapes, gradients, text and a transform.
Set z = CreateObject("Zintaro.API")

Set d = z.DrawArea()
d.setSize 480, 270, &HFFFFFF
d.rect 10, 10, 150, 120, &H336699, d.linearGradientColor(10, 10, 150, 120, &HCCE0FF, &H336699), 2
d.CircleShape 240, 65, 55, 55, &H993333, d.radialGradientColor(220, 45, 80, 80, &HFFE0E0, &HCC3333)
d.Sector 400, 70, 60, 60, 30, 300, &H339933, &HA0E0A0
Call d.polygon(Array(Array(20, 250), Array(80, 150), Array(140, 250)), &H996600, &HFFCC66)
d.Line 170, 150, 460, 150, &H000000, 1
d.Line 170, 165, 460, 165, d.dashLineColor(&HCC0000, z.DotDashLine), 3
d.arc 230, 220, 50, 30, 200, 520, &H6633CC
Call d.text2("Turned text", "bold", 0, 12, 0, 30, False, 310, 255, &H333333, z.BottomLeft)
Set t = d.text3("Measured: ", "", 10)
t.draw 300, 180, &H000000
d.text CStr(t.getWidth()) & " x " & CStr(t.getHeight()) & " pixels", "", 10, 300 + t.getWidth(), 180, &H0000CC

d.outPNG "drawing.png"
d.outSVG "drawing.svg"

Set w = z.DrawArea()
w.setSize 200, 120, &HEEF4FF
w.text2 "Wave", "bold", 0, 36, 0, 0, False, 100, 60, &H3366CC, z.Center
w.waveTransform 80, 6, 0, 0, False, &HEEF4FF
w.outPNG "drawing_wave.png"
d.outPDF "drawing.pdf"
