begin
  if x > 0 then
	select a into v from t
	  where k = 1
	    for update skip locked;
  end if;
  grant select
      on t to u;
end;
/
