declare d boolean := a.b is of (t); begin x := (c + 1) is not of type (only s.t,  u); end;
/
