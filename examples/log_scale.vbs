' Values over five decades on a logarithmic axis.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(520, 320, &HFFFFFF)
Call c.addTitle("Requests a day, first year", "bold", 11)
c.setPlotArea 80, 40, 410, 220, &HFFFFFF, -1, z.Transparent, &HDDDDDD
Set layer = c.addLineLayer(Array(3, 12, 40, 95, 310, 880, 2400, 5200, 11000, 26000, 61000, 140000), &HC0392B)
layer.setLineWidth 2
Call layer.getDataSet(0).setDataSymbol(z.CircleSymbol, 6)
Call c.yAxis().setLogScale3()
Call c.yAxis().setTitle("Requests")
c.yAxis().setLabelFormat "{value|0,}"
Call c.xAxis().setLabels(Array("J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"))
c.makeChart "log_scale.png"
