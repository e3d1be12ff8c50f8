-- customers in Oslo
select /* who */ [Customer Name], -- display name
  City /* where */
from /* source */ Customers c -- all of them
inner /* match */ join Orders o on /* key */ o.CustomerID = c.ID -- owner
where /* filter */ City = "Oslo" -- one city
  and o.Amount > 10 /* big */
order by /* sort */ [Customer Name]; -- by name
/* changes */
update /* u1 */ Customers set /* u2 */ City = "Bergen" where /* u3 */ ID = 3; -- moved
delete /* d1 */ from Customers where /* d2 */ ID = 4;
create /* c1 */ table Notes (ID integer /* c2 */ not null, -- key
  Body memo -- text
);
-- the end
