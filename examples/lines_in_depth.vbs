' An area and a line in depth, each edged in a darker shade, in front of a lighter plot area.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 340, &HFFFFFF)
Call c.addTitle("Capacity and demand", "bold", 12)
Call c.addLegend(70, 30, False, "", 9).setBackground(z.Transparent)
c.setPlotArea 70, 60, 490, 230, &HFFFFFF, -1, z.Transparent, &HE0E0E0, &HE0E0E0
months = Array("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")
capacity = Array(62, 64, 63, 70, 74, 73, 78, 80, 79, 84, 86, 85)
demand = Array(48, 55, 51, 60, 66, 58, 71, 75, 68, 77, 82, 74)

Set area = c.addAreaLayer(capacity, &H9DC3E6, "Capacity", 12)
Call area.setBorderColor(&H5B8DB8)
Set line = c.addLineLayer(demand, &HD9453D, "Demand", 12)
Call line.setLineWidth(2)
Call line.setBorderColor(&H8E2A22)

Call c.xAxis().setLabels(months)
Call c.yAxis().setTitle("MW")
c.makeChart "lines_in_depth.png"
