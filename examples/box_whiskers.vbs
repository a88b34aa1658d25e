' Monthly rainfall of five towns: boxes from the lower to the upper quartile, whiskers out to the driest and the
' wettest month, the median across each box and above it; each town in its own colour, named in the legend.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(620, 340, &HFFFFFF)
Call c.addTitle("Monthly rainfall, 2025", "bold", 12)
c.setPlotArea 70, 50, 520, 240, &HFFFFFF, -1, z.Transparent, &HE8E8E8, z.Transparent
Call c.addLegend(70, 26, False, "", 9).setBackground(z.Transparent)

towns = Array("Aberford", "Bexley", "Carrow", "Dunmere", "Elsby")
q3 = Array(92, 71, 118, 64, 83)
q1 = Array(48, 39, 66, 31, 52)
wettest = Array(141, 99, 172, 102, 110)
driest = Array(21, 12, 33, 9, 30)
median = Array(67, 55, 90, 47, 66)
colours = Array(&H5B9BD5, &HED7D31, &H70AD47, &HFFC000, &H8E6BBF)

Set boxes = c.addBoxWhiskerLayer2(q3, q1, wettest, driest, median, colours, 0.55, towns)
Call boxes.setLineWidth(2)
Call boxes.setDataGap(0.45)
Call boxes.setRoundedCorners(4, 4, 4, 4)
Call boxes.setDataLabelFormat("{med} mm")
Call c.xAxis().setLabels(towns)
Call c.yAxis().setTitle("mm")
c.makeChart "box_whiskers.png"
