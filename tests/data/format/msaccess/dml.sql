insert into Customers (Name, City, Active) values ("Ann", 'Oslo', true);
insert Customers (Name) values ("Bob");
insert into Archive (ID, Name) select ID, Name from Customers where Active = false;
update Customers set Active = false, [Last Update] = now() where ID in (1, 2, 3);
delete from Customers where Active = false;
delete Customers from Customers where City = "Rome";
