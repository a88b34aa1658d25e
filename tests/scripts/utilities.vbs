Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' 2024-03-05 is day 738949 from 0001-01-01, and a Tuesday.
Dim midnight : midnight = 738949 * 86400.0
Dim moment : moment = DateSerial(2024, 3, 5) + TimeSerial(10, 15, 45)
Check "chartTime", z.chartTime(2024, 3, 5), midnight
Check "chartTime carries", z.chartTime(2023, 15, 4, 24), midnight
Check "Unix time", z.chartTime(1709596800), midnight
Check "CTime", z.CTime(Array(moment, "text", Null, 7)), Array(midnight + 36945, "text", Null, 7)
Check "a date is a number to the engine", z.getChartYMD(moment), 20240305
Check "NTime", z.NTime(Array(midnight + 36945, Null)), Array(moment, Empty)
Check "NTime rounds to even", Array(Second(z.NTime(midnight + 58.5)), Minute(z.NTime(midnight + 59.5))), Array(58, 1)
Check "NTime carries", z.NTime(midnight + 86399.5), DateSerial(2024, 3, 6)
Check "before 1900", z.CTime(z.NTime(z.chartTime(1850, 6, 1, 18))), z.chartTime(1850, 6, 1, 18)
Check "week days", Array(z.getChartWeekDay(moment), z.getChartWeekDay(0), z.getChartWeekDay(-1), z.getChartWeekDay(-86401)), Array(2, 1, 0, -1)
Check "no elements", Array(z.CTime2(Array()), z.NTime2(Array()), z.CColor2(Array()), z.NColor2(Array())), "[[], [], [], []]"
Check "Null", z.CTime2(Null), Null

Check "crosses", Array(z.CrossShape(), z.CrossShape(2), z.CrossShape(-1), z.Cross2Shape(0.25)), Array(&H800008, &HFFF008, 8, &H400009)
Check "polygons", Array(z.PolygonShape(5), z.PolygonShape(150), z.PolygonShape(5.5), z.Polygon2Shape(5.5), z.StarShape(8)), _
  Array(&H500B, &H6400B, &H580B, &H500C, 32781)

Dim color : color = &HFF112233
Check "NColor", z.NColor(color), &H332211
Check "NColor writes back", color, &H112233
Dim colors(1) : colors(0) = &H80112233 : colors(1) = 255
Check "NColor of an array", z.NColor(colors), Array(&H332211, &HFF0000)
Check "NColor writes back into an array", colors(0), &H112233
Check "CColor", z.CColor(&HFF), &HFF0000
Check "the system's window colour", z.CColor(&H80000005), &HFFFFFF

Dim a : a = Array(10, 20, 30)
Check "bSearch", Array(z.bSearch(a, 25), z.bSearch(a, 12), z.bSearch(a, 20), z.bSearch(a, 5), z.bSearch(a, 35), z.bSearch(Array(), 1), z.bSearch(4, 1)), _
  Array(1.5, 0.2, 1, 0, 2, -1, -1)
Check "arraySlice", Array(z.arraySlice(a, 1, 1), z.arraySlice(a, -3, 2), z.arraySlice(a, 1, 10), z.arraySlice(a, 7, 1), z.arraySlice(a, 0, -1)), _
  "[[20], [10, 20], [20, 30], [], []]"

On Error Resume Next
z.CTime2 5
CheckError "not an array", 13
z.StarShape "many"
CheckError "not a number", 13
z.noSuchMember
CheckError "unknown member", 438
z.metalColor "gold"
Check "engine error", Err.Source & ": " & Err.Description, "Vizire.Zintaro: metalColor: c is not a number"
On Error GoTo 0
Done
