' The transforms of a drawing surface, each applied to the same picture.
Set z = CreateObject("Zintaro.API")

Function Source()
  Set d = z.DrawArea()
  d.setSize 120, 90, &HFFFFFF
  For i = 0 To 5
    d.rect i * 20, 0, i * 20 + 19, 89, z.Transparent, z.defaultPalette(8 + i)
  Next
  d.text2 "Zintaro", "bold", 0, 18, 0, 0, False, 60, 45, &HFFFFFF, z.Center
  Set Source = d
End Function

Set sheet = z.DrawArea()
sheet.setSize 660, 250, &HFFFFFF
names = Array("as drawn", "rotate 30", "sphere", "cylinder", "triangle", "shear", "wave", "resized, 8 colours")
For k = 0 To 7
  Set d = Source()
  Select Case k
    Case 1 : d.rotate 30
    Case 2 : d.sphereTransform 90, 90
    Case 3 : d.vCylinderTransform 120
    Case 4 : d.vTriangleTransform
    Case 5 : d.shearTransform 0.3
    Case 6 : d.waveTransform 60, 5
    Case 7 : d.resize 60, 45, z.LanczosFilter : d.reduceColors 8
  End Select
  x = 20 + (k Mod 4) * 160 : y = 20 + (k \ 4) * 115
  d.clone sheet, x, y, z.TopLeft
  sheet.text2 names(k), "", 0, 8, 0, 0, False, x + 60, y + 96, &H404040, z.TopCenter
Next
sheet.outPNG "transforms.png"
