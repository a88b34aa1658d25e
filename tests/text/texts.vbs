' Draws each text large, as PNG, SVG and PDF, and writes its measured width beside it.
Set z = CreateObject("Zintaro.API")
Set fso = CreateObject("Scripting.FileSystemObject")
Set widths = fso.CreateTextFile("widths.txt", True)
Sub DrawIn(name, text, font)
  Set d = z.DrawArea()
  d.setSize 320, 120, &HFFFFFF
  d.setSearchPath fso.GetAbsolutePathName(".")
  Set t = d.text4(text, font, 0, 40, 40, 0, False)
  widths.WriteLine name & " " & t.getWidth()
  t.draw 160, 60, &H000000, 5
  d.outPNG name & ".png"
  d.outSVG name & ".svg"
  d.outPDF name & ".pdf"
End Sub
Sub Draw(name, text)
  DrawIn name, text, ""
End Sub
Draw "joined", "سسس"  ' three seens, which join into one stroke
Draw "alef", "اسس"  ' alef, which joins to nothing after it, and two joined seens
Draw "title", "T اسس"  ' a Latin word before an Arabic one
Draw "hebrew", "לון"  ' lamed, vav, final nun
Draw "mixed", "T לון"  ' a Latin letter before a Hebrew word
Draw "digits", "לון 17"  ' digits after a Hebrew word
Draw "qamats", "בָו"  ' bet with qamats, vav
Draw "fatha", "بَا"  ' beh with fatha, alef
DrawIn "file", "לון", "fixture.ttf"  ' in a font file whose family is not installed

' Long labels wrap between words, and each line is put in display order alone.
Sub Wrap(name, text, lines)
  Set c = z.MultiChart(320, 200, &HFFFFFF)
  Set box = c.addText(20, 20, text, "", 40)
  If lines = 0 Then box.setMaxWidth 100 Else box.setTruncate 110, lines
  c.makeChart name & ".png"
  c.makeChart name & ".svg"
  c.makeChart name & ".pdf"
  widths.WriteLine name & " " & box.getWidth()
End Sub
Wrap "wrapped", "לון ווו", 0  ' two words, a line each
Wrap "shortened", "לון ווו", 1  ' the first word, and the dots after it

' The tool tips of bars with such labels.
Set c = z.XYChart(300, 200)
Call c.addBarLayer(Array(3, 5)).addDataSet(Array(1, 2), -1, "طلبات")
Call c.xAxis().setLabels(Array("תל אביב", "Paris"))
c.makeChart3
Set map = fso.CreateTextFile("map.txt", True, True)
map.Write c.getHTMLImageMap("", "", "title='{dataSetName} {xLabel}'")
map.Close
widths.Close
WScript.Echo "drawn"
