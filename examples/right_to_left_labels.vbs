' Labels in Hebrew and Arabic beside Latin ones: a title, axis labels, a legend, data labels and tool tips.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 360)
Call c.addTitle("Orders of شركة النور in 2025", "bold", 12)
c.setPlotArea 70, 80, 500, 220, &HFFFFFF, -1, z.Transparent, &HE4E4E4
Call c.addLegend(70, 36, False, "", 9).setBackground(z.Transparent)
Set bars = c.addBarLayer2(z.Side)
Call bars.addDataSet(Array(120, 95, 143, 80), &H4472C4, "הזמנות ברשת")
Call bars.addDataSet(Array(100, 110, 125, 90), &HED7D31, "طلبات المتاجر")
Call bars.addDataSet(Array(60, 72, 50, 66), &HA5A5A5, "By phone")
bars.setDataLabelStyle "", 7
Call c.xAxis().setLabels(Array("תל אביב", "القاهرة", "Paris", "ירושלים"))
Call c.xAxis().setTitle("עיר / مدينة / city", "", 9)
Call c.yAxis().setTitle("כמות (אלפים)", "", 9)
c.makeChart "right_to_left_labels.png"

' The tool tips of the bars, in a page beside the picture.
Set fso = CreateObject("Scripting.FileSystemObject")
Set page = fso.CreateTextFile("right_to_left_labels.html", True, True)
page.WriteLine "<!DOCTYPE html><html><body><img src=""right_to_left_labels.png"" usemap=""#bars"">"
page.WriteLine "<map name=""bars"">" & c.getHTMLImageMap("", "", "title='{dataSetName}: {xLabel} {value}'") & "</map>"
page.WriteLine "</body></html>"
page.Close
