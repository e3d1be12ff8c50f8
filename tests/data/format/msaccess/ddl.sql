create table Customers (ID integer primary key, Name varchar(50) not null, Code char(4), Born datetime, Active yesno, Notes memo, Price currency, Photo oleobject, Ratio double, Small smallint, Guid guid, Stamp timestamp(3), constraint fk_region foreign key (RegionID) references Region (ID));
create table Totals as select CustomerID, sum(Amount) as Total from Orders group by CustomerID;
create unique index idx_name on Customers (Name asc, Born desc);
drop table Customers;
drop index idx_name;
