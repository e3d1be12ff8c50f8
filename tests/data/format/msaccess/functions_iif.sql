select iif(Amount > 100, "big", "small") as Size, nz(Discount, 0), format(OrderDate, "yyyy-mm-dd"), Left(Name, 3), Len(Name), UCase(Name) & " " & LCase(City), DateAdd("d", 7, OrderDate) from Orders;
select count(*), count(distinct CustomerID), sum(Amount), avg(Amount), min(OrderDate) from Orders;
select Name from Customers where Name like "A*" or Name not like "*z" and Phone is not null;
