' Lines with symbols, a title, axis titles and a legend.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 360, &HFFFFFF)
Call c.addTitle("Monthly visitors", "bold", 13)
Call c.addLegend(70, 32, False, "", 9).setBackground(z.Transparent)
c.setPlotArea 60, 60, 510, 240, &HFFFFFF, &HF4F7FB, z.Transparent, &HDDDDDD
Set layer = c.addLineLayer2()
layer.setLineWidth 2
Call layer.addDataSet(Array(320, 410, 390, 520, 610, 580, 700, 760, 720, 810, 880, 950), &H3366CC, "Shop").setDataSymbol(z.CircleSymbol, 7)
Call layer.addDataSet(Array(210, 230, 280, 260, 300, 340, 330, 380, 420, 400, 460, 470), &HDC3912, "Blog").setDataSymbol(z.DiamondSymbol, 8)
Call c.xAxis().setLabels(Array("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"))
Call c.yAxis().setTitle("Visitors a day")
Call c.xAxis().setTitle("2026")
c.makeChart "lines_and_legend.png"
