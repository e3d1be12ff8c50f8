CREATE PROCEDURE dbo.p @a int = 1 AS
BEGIN
  lbl: SET @a = @a + 1 -- loop ∑
  IF @a < 10 GOTO lbl
  SELECT [Order Details].qty AS "q""x", N'it''s ünïcode', 0x1f, 1.5e3, @@ROWCOUNT, #tmp.c
    FROM #tmp /* outer /* inner */ done */ WHERE a<>-1 AND b!=-2 AND c < > d AND e=:p AND f=1..5
  SELECT '\' , -$12.50 , 'a\b
c' , {fn now()} , ::fn_x()
END
GO
