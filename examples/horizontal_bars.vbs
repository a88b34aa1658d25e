' Bars that go sideways, side by side, with their values.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(560, 340, &HFFFFFF)
Call c.addTitle("Downloads by platform", "bold", 12)
c.swapXY
Set legend = c.addLegend(440, 215, True, "", 9)
' A box of its own, so that the grid does not run through the names.
legend.setBackground &HFFFFFF, &HC0C0C0
Set bars = c.addBarLayer2(z.Side)
Call bars.addDataSet(Array(4200, 3100, 1800, 950), &H4472C4, "2025")
Call bars.addDataSet(Array(5100, 2900, 2300, 1400), &HFFC000, "2026")
bars.setDataLabelFormat "{value|0,}"
Call c.xAxis().setLabels(Array("Windows", "Mac", "Linux", "Other"))
Call c.yAxis().setTitle("Downloads")
c.makeChart "horizontal_bars.png"
