Declare @A Int, @LongName VarChar(10)
Declare Cur Cursor For Select Col1 From Tab1
Set @A = Cur_Val + 1
Set NoCount On
Exec Dbo.Proc1 @A = 1, @B = Name1 Output
Drop Table Dbo.Old_Rows
Fetch Next From Cur Into @A
Open Global Cur
Begin Tran T1
Commit Tran T1
If @A = 1 Begin Print Col1 End Else Print 2
Create Procedure Dbo.MyProc @MixedCase Int As Return
Create Function Dbo.Fn(@A Int) Returns Int As Begin Return @A End
Create Trigger Trg On Dbo.Orders For Insert As Print 'X'
