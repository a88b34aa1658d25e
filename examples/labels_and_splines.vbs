' Stacked bars with their totals, a spline with labelled points, and a second y axis.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(620, 360, &HFFFFFF)
Call c.addTitle("Orders and satisfaction", "bold", 12)
Call c.addLegend(70, 30, False, "", 9).setBackground(z.Transparent)
c.setPlotArea 60, 60, 500, 240, &HFFFFFF, -1, z.Transparent, &HE6E6E6
Set bars = c.addBarLayer2(z.Stack)
Call bars.addDataSet(Array(120, 150, 170, 160, 210, 230), &H5B9BD5, "Online")
Call bars.addDataSet(Array(80, 70, 90, 110, 100, 120), &HA5A5A5, "In store")
bars.setAggregateLabelStyle "bold", 8
Set curve = c.addSplineLayer(Array(4.1, 4.3, 3.9, 4.4, 4.6, 4.5), &HED7D31, "Rating")
curve.setUseYAxis2
curve.setLineWidth 2
Call curve.getDataSet(0).setDataSymbol(z.CircleSymbol, 7, &HFFFFFF, &HED7D31, 2)
Call curve.setDataLabelStyle("", 8, &HC55A11).setAlignment(z.Top)
curve.setDataLabelFormat "{value|1}"
Call c.xAxis().setLabels(Array("Jan", "Feb", "Mar", "Apr", "May", "Jun"))
Call c.yAxis().setTitle("Orders")
Call c.yAxis2().setTitle("Rating")
c.yAxis2().setLinearScale 0, 5, 1
c.yAxis().setLinearScale 0, 500, 100
c.makeChart "labels_and_splines.png"
