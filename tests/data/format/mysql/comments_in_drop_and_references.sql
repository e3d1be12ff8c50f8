drop table if exists t1, /*k1*/ t2, -- k2
 t3;
alter table t add unique u (code), add foreign key (user_id) references users -- k3
   (id) on delete cascade -- k4
;
