-- statements the grammar refuses stand as written, each with its error
select * from where Amount > 1;
delete * from Orders where Amount = 0;
select Amount from Orders where Amount mod 2 = 0;
select OrderDate from Orders where OrderDate > #2020-01-01 10:30#;
create table Notes (ID counter, Body text(50));
select case when Amount > 1 then 1 end from Orders;
drop index idx_name on Customers;
select Name from Customers where Active = true;
