' A bar chart that sets nothing but its data and labels.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(500, 300)
Call c.addBarLayer(Array(85, 156, 179.5, 211, 123))
Call c.xAxis().setLabels(Array("Mon", "Tue", "Wed", "Thu", "Fri"))
c.makeChart "simple_bars.png"
