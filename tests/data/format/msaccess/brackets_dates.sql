select [Order ID], [Customer Name], Amount from [Order Details] where OrderDate between #1/1/2020# and #12/31/2020# and [Ship Date] <> #2020-06-30#;
select od.[Unit Price] * od.Quantity as [Line Total] from [Order Details] as od where od.[Order ID] = [Enter order];
update [Order Details] set [Unit Price] = [Unit Price] * 1.1 where [Order ID] >= 100;
