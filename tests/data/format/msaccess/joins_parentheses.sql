select o.ID, c.Name, e.LastName, s.CompanyName
from ((Orders as o inner join Customers as c on o.CustomerID = c.ID)
  inner join Employees as e on o.EmployeeID = e.ID)
  left outer join Shippers as s on o.ShipVia = s.ID
where o.Freight > 10;
select a.x from a right join (b inner join c on b.id = c.id) on a.id = b.id;
select a.x, b.y from a, b where a.id = b.id;
