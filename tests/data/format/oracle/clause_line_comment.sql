select a from emp e where -- objects only
 e.obj is of -- the type
 (t2) order by -- sort
 a;
delete from emp where -- none left
 x is of -- the type
 type (ty);
select a from emp e where -- objects only
/* first */ e.obj is of -- the type
 (t2);
delete from emp where -- none left
/* first */ x is of -- the type
 type (ty);
