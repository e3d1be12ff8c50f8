update t
   set a = 1 -- first
     , b = (select max(x) from u where u.id = t.id)
     , c = 3, d = 4 /* four */
     , e = 5
 where id = 7;
insert into t (a, b -- second
             , c, -- third
               d)
values (1, 2 -- two
      , 3 -- three
      , 4);
create table w (a int, b int -- second
              , c varchar(10) -- third
              , d date);
