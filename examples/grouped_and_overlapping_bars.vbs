' Stacked groups side by side with a label over each stack, and overlapping bars with a label of their own.
Set z = CreateObject("Zintaro.API")
Set m = z.MultiChart(840, 330, &HFFFFFF)

Set a = z.XYChart(420, 330, &HFFFFFF)
Call a.addTitle("Orders by region", "bold", 10)
a.setPlotArea 50, 50, 340, 230, &HFFFFFF, -1, z.Transparent, &HE4E4E4
Call a.addLegend(50, 22, False, "", 8).setBackground(z.Transparent)
Set bars = a.addBarLayer2(z.Stack)
bars.addDataGroup "North"
Call bars.addDataSet(Array(40, 52, 61, 48), &H4472C4, "North online")
Call bars.addDataSet(Array(22, 18, 25, 30), &H9DC3E6, "North shops")
bars.addDataGroup "South"
Call bars.addDataSet(Array(35, 44, 39, 57), &HED7D31, "South online")
Call bars.addDataSet(Array(15, 20, 28, 24), &HF8CBAD, "South shops")
For i = 0 To 3
  Call bars.addCustomGroupLabel(0, i, "N", "bold", 8)
  Call bars.addCustomGroupLabel(1, i, "S", "bold", 8)
Next
Call a.xAxis().setLabels(Array("Q1", "Q2", "Q3", "Q4"))
Call m.addChart(0, 0, a)

Set b = z.XYChart(420, 330, &HFFFFFF)
Call b.addTitle("Plan " & "and actual", "bold", 10)
b.setPlotArea 50, 50, 340, 230, &HFFFFFF, -1, z.Transparent, &HE4E4E4
Set pair = b.addBarLayer2(z.Side)
Call pair.addDataSet(Array(60, 72, 80, 75), &HA5A5A5, "Plan")
Call pair.addDataSet(Array(58, 79, 71, 83), &H2E8B57, "Actual")
pair.setOverlapRatio 0.4, False
Call pair.addCustomDataLabel(1, 1, "Best {value}", "bold", 8, &H2E8B57)
Set legendText = b.addText(60, 308, pair.getLegendIcon(0) & " Plan   " & pair.getLegendIcon(1) & " Actual", "", 9)
Call b.xAxis().setLabels(Array("Q1", "Q2", "Q3", "Q4"))
Call m.addChart(420, 0, b)
m.makeChart "grouped_and_overlapping_bars.png"
