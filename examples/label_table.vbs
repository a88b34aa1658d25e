' Bars with a table under the x axis: the labels in the first row, the figures below them.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(560, 300, &HFFFFFF)
Call c.addTitle("Units sold", "bold", 11)
c.setPlotArea 70, 40, 460, 200, &HFFFFFF, -1, z.Transparent, &HE4E4E4
sold = Array(120, 180, 150, 210, 190)
Call c.addBarLayer(sold, &H4F81BD)
Call c.xAxis().setLabels(Array("Mon", "Tue", "Wed", "Thu", "Fri"))
Set t = c.xAxis().makeLabelTable()
Call t.getStyle().setMargin2(4, 4, 3, 3)
Call t.appendRow()
For i = 0 To 4
  Call t.setText(i, 1, CStr(sold(i)))
Next
Call t.getRowStyle(0).setFontStyle("bold")
c.makeChart "label_table.png"
