' Meters whose scale the engine steps: labelled at both ends, and labels that the script adds always drawn.
Set z = CreateObject("Zintaro.API")
ranges = Array(Array(0, 160), Array(0, 240), Array(-50, 50), Array(950, 1050))
For Each r In ranges
  Set dial = z.AngularMeter(200, 200)
  dial.setMeter 100, 100, 80, -135, 135
  dial.setScale r(0), r(1)
  Set bar = z.LinearMeter(250, 75)
  bar.setMeter 15, 25, 220, 20, z.Bottom
  bar.setScale r(0), r(1)
  For Each m In Array(dial, bar)
    ticks = m.getTicks()
    check "the lower end of " & r(0) & " to " & r(1), m.getLabel(0), CStr(r(0))
    check "the upper end of " & r(0) & " to " & r(1), m.getLabel(UBound(ticks)), CStr(r(1))
    steps = (r(1) - r(0)) / (ticks(1) - ticks(0))
    check "a step that divides " & r(0) & " to " & r(1), Abs(steps - Round(steps)) < 0.000001, True
  Next
Next

' Centred at x = 125 under a meter from y = 25 to 45: where only the added label's letters reach.
Set bar = z.LinearMeter(250, 75)
bar.setMeter 15, 25, 220, 20, z.Bottom
bar.setScale 0, 100, 10
bar.addLabel 50, "Halfway there"
bar.addLabel 50, "Half way"
check "the later label in place of the earlier", bar.getLabel(5), "Half way"
Set picture = bar.makeChart3()
check "the added label drawn", Ink(picture, 110, 117, 46, 62) > 5, True
check "the scale's own labels at the ends", Ink(picture, 10, 20, 46, 62) > 5 And Ink(picture, 228, 245, 46, 62) > 5, True
done

Function Ink(picture, left, right, top, bottom)
  Dim x, y, count
  count = 0
  For y = top To bottom
    For x = left To right
      If (picture.getPixel(x, y) And &HFF) < 128 Then count = count + 1
    Next
  Next
  Ink = count
End Function
