' Shares of a whole: each bar stacks the orders of a year as percentages, and the axis ends at 100%.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(560, 320, &HFFFFFF)
Call c.addTitle("Where orders came from", "bold", 12)
c.setPlotArea 60, 60, 470, 210, &HFFFFFF, -1, z.Transparent, &HE0E0E0
Call c.addLegend(60, 30, False, "", 9).setBackground(z.Transparent)
Set layer = c.addBarLayer2(z.Percentage)
Call layer.addDataSet(Array(420, 510, 480, 600, 650), &H4472C4, "Web shop")
Call layer.addDataSet(Array(300, 280, 260, 250, 240), &HED7D31, "Stores")
Call layer.addDataSet(Array(120, 150, 200, 210, 260), &HA5A5A5, "Phone")
layer.setDataLabelFormat "{value}"
Call layer.setDataLabelStyle("", 8, &HFFFFFF)
Call c.xAxis().setLabels(Array("2021", "2022", "2023", "2024", "2025"))
Call c.yAxis().setLabelFormat("{value}%")
c.makeChart "percentage_stack.png"
