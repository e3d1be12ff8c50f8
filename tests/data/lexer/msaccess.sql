SELECT DISTINCTROW [Order Details].[Unit Price], o.[Ship
Name], "quoted ""name""", 'it''s', N'Café'
FROM [Order Details] INNER JOIN Orders o ON o.id = [Order Details].OrderID
WHERE o.OrderDate BETWEEN #1/1/2007# AND #2007-12-31# AND o.x = @p1 AND y = :p
  AND o.Amount <> -1 AND z MOD 2 = 0 /* a /* nested */ comment */ -- tail 中文
ORDER BY 1;
TRANSFORM Sum(x) SELECT a FROM t GROUP BY a PIVOT b;
CREATE TABLE t (c ALPHANUMBERIC, d YESNO, e CURRENCY, f #tmp, g 0x1F, h {x});
