begin x y z; null; end;
/
begin
  null;
exception when others then foo bar; -- kept
  null;
end;
/
begin
  if x then
    grant select
      on t to u;
  else
    commit work
      write;
  end if;
end;
/
