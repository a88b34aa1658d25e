Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")
Dim fso : Set fso = CreateObject("Scripting.FileSystemObject")
Dim folder : folder = fso.GetSpecialFolder(2) & "\output" & Int(Timer * 1000)
fso.CreateFolder folder

Dim c : Set c = z.MultiChart(120, 80, &HFFEECC)
Call c.addTitle("Output")

Dim d : Set d = z.DrawArea()
Dim formats : formats = Array("png", "gif", "jpg", "wmp", "bmp", "svg", "svgz", "pdf")
Dim i, name
For i = 0 To 7
  name = folder & "\chart." & formats(i)
  Check "makeChart " & formats(i), c.makeChart(name), 1
  Check formats(i) & " written", fso.FileExists(name), True
Next
For Each name In Array("png", "gif", "jpg", "bmp")
  Check "load " & name, d.load(folder & "\chart." & name), True
  Check "size of " & name, Array(d.getWidth(), d.getHeight()), Array(120, 80)
Next
Check "a bitmap keeps the colours", Hex(d.getPixel(60, 70)), "FFEECC"
Check "load a missing file", d.loadPNG(folder & "\none.png"), False
Check "still as it was", d.getWidth(), 120
Check "load a file of another kind", d.loadGIF(folder & "\chart.png"), False

Dim picture : Set picture = c.makePicture()
Check "an OLE picture", IsObject(picture) And Not picture Is Nothing, True

Dim temporary : temporary = c.makeTmpFile(folder, z.GIF)
Check "a temporary file", Left(temporary, 8) & Right(temporary, 8), "chartrad.tmp.gif"
Check "it is there", fso.FileExists(folder & "\" & temporary), True
Check "a folder that is not there", c.makeTmpFile(folder & "\none"), ""

Done
