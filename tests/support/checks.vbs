' Included before each test script, which ends with Done.
Dim failures : failures = 0

Function Shown(value)
  Dim element, text
  If IsArray(value) Then
    For Each element In value
      If text <> "" Then text = text & ", "
      text = text & Shown(element)
    Next
    Shown = "[" & text & "]"
  ElseIf IsObject(value) Or IsNull(value) Or IsEmpty(value) Then
    Shown = TypeName(value)
  Else
    Shown = CStr(value)
  End If
End Function

Sub Check(what, actual, expected)
  If Shown(actual) = Shown(expected) Then Exit Sub
  WScript.Echo "FAILED " & what & ": " & Shown(actual) & " instead of " & Shown(expected)
  failures = failures + 1
End Sub

' After a statement under On Error Resume Next.
Sub CheckError(what, number)
  Dim raised : raised = Err.Number
  Err.Clear
  Check what, raised, number
End Sub

Sub Done
  If failures > 0 Then WScript.Quit 1
  WScript.Echo "all checks passed"
End Sub
