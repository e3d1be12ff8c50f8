select top 10 Name, Amount from Orders order by Amount desc;
select top 5 percent Name from Customers;
select distinctrow c.Name from Customers c inner join Orders o on o.CustomerID = c.ID;
select Name, City into [Customer Copy] from Customers where Active = true;
select Name from Customers union all select Name from Suppliers order by 1;
select Name from Customers where ID in (select CustomerID from Orders where Amount > 100) and not exists (select 1 from Blocked where Blocked.ID = Customers.ID);
