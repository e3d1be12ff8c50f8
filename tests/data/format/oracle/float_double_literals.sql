select 1.5f, 2D, abs(1e3d) x, .5f + 1.e3d, -1.5E+3F, 1from dual;
select a from t where a > 2.5d and b = -1f order by 1;
insert into t (a, b) values (1.5F, 2d);
update t set a = a * 1e-3D where b <> 0f;
select case when a > 1f then 2d else 3F end c, 1fx from t;
