' A legend with keys of every kind, and a table whose cells take their styles from rows, columns and the table.
Set z = CreateObject("Zintaro.API")

Set c = z.MultiChart(470, 170, &HFFFFFF, &HB0B0B0)
Call c.addTitle("Regional sales", "bold", 13)

Set legend = c.addLegend(20, 40, True, "", 9)
legend.setBackground &HF8F8F8, &HC0C0C0
legend.setRoundedCorners 4
Call legend.addKey("North", &H4472C4)
Call legend.addKey("South", &HED7D31)
Call legend.addKey("A trend line", &H70AD47, 2)
Set star = z.DrawArea()
star.setSize 11, 11, z.Transparent
star.polygon Array(Array(5, 0), Array(7, 4), Array(11, 4), Array(8, 7), Array(9, 11), Array(5, 8), Array(1, 11), Array(2, 7), Array(0, 4), Array(3, 4)), &H7F6000, &HFFC000
Call legend.addKey("A symbol", &HFFC000, 1, star)
legend.addText "<*font=italic*>Figures are estimates"

Set t = c.addTable(200, 45, z.TopLeft, 4, 4)
t.getStyle().setFontSize 9
t.getStyle().setMargin2 6, 6, 3, 3
t.getRowStyle(0).setBackground &H203864, &H203864
t.getRowStyle(0).setFontColor &HFFFFFF
t.getRowStyle(0).setFontStyle "bold"
t.getColStyle(0).setFontStyle "bold"
Call t.setText(0, 0, "Region")
Call t.setText(1, 0, "Q1")
Call t.setText(2, 0, "Q2")
Call t.setText(3, 0, "Q3")
regions = Array("North", "South", "East")
For r = 1 To 3
  Call t.setText(0, r, regions(r - 1))
  For q = 1 To 3
    Call t.setText(q, r, FormatNumber(100 + r * 37 + q * 11, 0)).setAlignment(z.Right)
  Next
  If r Mod 2 = 0 Then t.getRowStyle(r).setBackground &HE8EEF8, &HC0C0C0
Next
t.appendRow()
Call t.setCell(0, 4, 4, 1, "A cell that spans the whole table, centred").setAlignment(z.Center)

c.makeChart "legend_and_table.png"
c.makeChart "legend_and_table.svg"
